package spoor.engine;

import java.io.File;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.locks.ReadWriteLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;

/** The Java half of jni_host.cpp: loads the plug-ins, picks their methods, and makes proxies. */
public final class PluginHost {
    /** Set by the launcher of a platform that has activities. */
    public static Object currentActivity;

    private final ClassLoader loader;
    /** Read-locked for as long as a thread is inside the game, so that closing waits for it. */
    private final ReadWriteLock door = new ReentrantReadWriteLock();
    private boolean isClosed;

    PluginHost(String classPath) throws IOException {
        List<URL> places = new ArrayList<>();
        for (String place : classPath.split(File.pathSeparator)) {
            File file = new File(place);
            if (!file.exists()) throw new FileNotFoundException(place);
            places.add(file.toURI().toURL());
        }
        loader = new URLClassLoader(places.toArray(new URL[0]), PluginHost.class.getClassLoader());
    }

    Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name, true, loader);
    }

    Object callStatic(Class<?> type, String name, Object[] arguments, String resultType)
            throws Throwable {
        for (Method method : type.getMethods()) {
            if (method.getName().equals(name) && Modifier.isStatic(method.getModifiers())
                    && method.getReturnType().getName().equals(resultType)
                    && accepts(method.getParameterTypes(), arguments)) {
                try {
                    return method.invoke(null, arguments);
                } catch (InvocationTargetException wrapper) {
                    throw wrapper.getCause();
                }
            }
        }
        throw new NoSuchMethodException(type.getName() + "." + name);
    }

    Object newProxy(String interfaceName, String methodName, long address)
            throws ClassNotFoundException {
        InvocationHandler handler = (proxy, method, arguments) -> {
            if (method.getName().equals(methodName)) return callGame(address, arguments);
            // A plug-in may well keep its proxies in a set, or log them.
            switch (method.getName()) {
                case "equals": return proxy == arguments[0];
                case "hashCode": return System.identityHashCode(proxy);
                case "toString": return interfaceName;
                default: throw new UnsupportedOperationException(method.toString());
            }
        };
        return Proxy.newProxyInstance(loader, new Class<?>[] {findClass(interfaceName)}, handler);
    }

    void close() {
        door.writeLock().lock();
        isClosed = true;
        door.writeLock().unlock();
    }

    private boolean callGame(long address, Object[] arguments) {
        String[] texts = arguments == null
                ? new String[0] : Arrays.copyOf(arguments, arguments.length, String[].class);
        door.readLock().lock();
        try {
            return !isClosed && deliver(address, texts);
        } finally {
            door.readLock().unlock();
        }
    }

    private static boolean accepts(Class<?>[] parameters, Object[] arguments) {
        if (parameters.length != arguments.length) return false;
        for (int i = 0; i < parameters.length; ++i) {
            if (!accepts(parameters[i], arguments[i])) return false;
        }
        return true;
    }

    private static boolean accepts(Class<?> parameter, Object argument) {
        if (argument instanceof Integer) return parameter == int.class;
        if (argument instanceof Float) return parameter == float.class;
        return argument == null ? !parameter.isPrimitive() : parameter.isInstance(argument);
    }

    private static native boolean deliver(long address, String[] arguments);
}

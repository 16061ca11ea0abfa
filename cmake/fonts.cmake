# The system's fonts, linked into a folder "fonts" beside the programs.

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
foreach(font Roboto-Regular Roboto-Bold RobotoCondensed-Bold DroidSansFallback)
    find_file(FONT_${font} ${font}.ttf REQUIRED
        PATH_SUFFIXES share/fonts/truetype/roboto/unhinted
                      share/fonts/truetype/roboto/unhinted/RobotoTTF
                      share/fonts-droid-fallback/truetype)
    file(CREATE_LINK ${FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font}.ttf SYMBOLIC)
endforeach()

/// A weapon in the hunter's hands: its states, its magazine, its zoom and sway, and its shot. Its
/// object's name is its identifier, and the key of what it saves.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "hunt/inventory/item.h"
#include "hunt/sound/sound_player.h"
#include "hunt/weapons/weapon.h"
#include "hunt/weapons/weapon_info.h"

namespace hunt {

class BulletController;
class FPSController;

class WeaponController : public Weapon {
public:
    /// Where the weapon's own camera rests, and where it goes to aim. The scene has the first two.
    struct Position {
        engine::Ref<engine::SceneObject> StartPos, WeaponCam, ZoomPos;
    };
    /// The animator's states.
    struct Animation {
        std::string idle = "idle", shot = "shot", reload = "reload", bolt = "bolt";
    };
    /// Any clip may be missing. Delays are seconds of game time.
    struct Audio {
        engine::Ref<engine::AudioSource> audioSource;
        Clip shot, reload, bolt, shell;
        float shotDelay = 0, reloadDelay = 0, boltDelay = 0, shellDelay = 0;
    };
    struct Effect {
        engine::ObjectTemplate particleSystem;  ///< The muzzle flash.
        engine::Ref<engine::SceneObject> muzzleTransform;
        engine::ObjectTemplate shell;  ///< Has a rigid body.
        engine::Ref<engine::SceneObject> shellTransform;
        float shellTime = 0;                 ///< Seconds into the bolt or the reload.
        bool shellReload = false;            ///< A shell also flies at a reload.
        engine::ObjectTemplate ParticleHit;  ///< Where a shot hits anything but an animal.
    };
    struct Ammo {
        ItemRecord ammoItem;
        int ammo = 0;               ///< In the magazine.
        int ammoPack = 0;           ///< What that holds.
        int ClipSize = 0;           ///< In the inventory, when it was last looked at.
        bool hideAmmoPack = false;  ///< The display shows one total.
        int returnAmmo = 0;
    };

    std::shared_ptr<const WeaponInfo> info;
    bool Active = true;
    bool bolt = false;                     ///< It has to be cycled after each shot.
    bool scope = false;                    ///< Zooming looks through the display's scope.
    bool chargeNumberCartridges = false;   ///< It is loaded one cartridge at a time.
    engine::Ref<BulletController> Bullet;  ///< Optional.
    float noiseX = 0, noiseY = 0;          ///< How much the aim wanders while zoomed.
    float MouseSensitive = 2;
    float MouseSensitiveZoom = 0.25f;
    float MaxShotDistance = 0;
    engine::LayerMask layerMask;
    std::vector<int> ZoomFOVLists;  ///< Degrees, for each zoom level.
    int IndexZoom = 0;
    float shotDelay = 0;        ///< Seconds from the command to the shot.
    float KickPower = 0;        ///< Degrees.
    engine::Vec3 positionTemp;  ///< The rest pose, about which it sways.
    engine::Vec3 rotationTemp;  ///< Euler angles.
    Position position;
    Animation animation;
    Audio audio;
    Effect effect;
    Ammo ammo;
    bool isSlowMotion = true;  ///< The player wants the bullet camera.

    static inline engine::PerRunRef<WeaponController> Instance;

    void SetActive(bool active) override;
    void ZoomDelta(int plus) override;
    void Zoom() override;
    void AnZoom(bool active) override;
    void OnShot() override;
    void OnReload() override;
    void RetutnAmmo() override { ammo.ClipSize = ammo.returnAmmo; }

    /// Counts the reserve again, and shows it.
    void ChangeClipSize();
    static void NullClipSize();

    /// For a clip's events to call. The last says that one more cartridge is in.
    void OnIdle();
    void OnBolt();
    void OnLoopAnimation() { ++iteratorAmmo; }

private:
    static constexpr std::string_view AMMO = "_ammo";
    static constexpr float fovTemp = 60;  ///< Degrees, when it is not zoomed.

    /// The parts of loading one cartridge at a time.
    enum class Loading { Opening, Inserting, Closing };

    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

    void Idle() override;
    void Bolt() override;
    void Reload() override;
    void Shot() override;

    void FollowZoom();
    void AdvanceState();
    void FinishShot();
    bool HasPlayedOut(const std::string& state);
    void LoadOneByOne();
    void Sway();
    void MoveWeaponCamera();
    void Unzoom();
    void StoreMagazine() const;

    engine::Routine Fire();
    void AlarmAnimals() const;
    engine::Routine Land(std::optional<engine::RayHit> aimed);
    engine::Routine EjectShell();
    void PlayLater(const Clip& clip, float delay);
    void ShowWeaponCamera(bool shown, float delay = 0);

    engine::Ref<FPSController> FPSmotor;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Camera> WeaponCamera, FPSCamera;
    std::optional<engine::RayHit> hit;  ///< What the last frame's aim ray found.
    bool iszoom = false;                ///< As last announced.
    float stateTime = 0;                ///< Seconds of the current state's animation.
    Loading loading = Loading::Opening;
    int numberAmmo = 0;    ///< Cartridges to be seen going in,
    int iteratorAmmo = 0;  ///< and those that have been.
    engine::RoutineHandle cameraSwitch;
};

}  // namespace hunt

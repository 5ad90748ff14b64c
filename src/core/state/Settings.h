// What the player chooses in the settings panel. All of it is saved.
#pragma once

namespace zv {

enum class Volume { ZeroPercent, TwentyFivePercent, FiftyPercent, SeventyFivePercent, HundredPersent };
enum class Kmph_Mph { mph, kmph };

struct Settings {
    Volume musicVolume = Volume::HundredPersent, sfxVolume = Volume::HundredPersent;
    bool vibration = false;
    Kmph_Mph kmphMph = Kmph_Mph::mph;
    bool switchLayout = false;  // The alternative shift buttons.
    bool adUserConsent = false;
};

}  // namespace zv

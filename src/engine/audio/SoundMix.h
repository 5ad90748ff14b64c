#pragma once

namespace zv {

// How one sound is to be heard at this moment.
struct SoundMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 is right.
    bool loop = false;
    bool paused = false;
};

}  // namespace zv

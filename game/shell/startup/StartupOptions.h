#pragma once

// What the executable tells the start-up scenes.
struct StartupOptions {
    // Shows the developer panel and the frame-rate read-out (--dev; always in debug builds).
    bool dev = false;
};

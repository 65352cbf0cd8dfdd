#pragma once

// Where the player comes from when the home screen is shown; it decides what home does once
// loading is over (the daily reward popup, the slide-in of the buttons, the rating request).
enum class FromToHome : int {
    Loading = 0,
    DressUp = 1,
    Battle = 2,
    Cosplay = 3,
    DressUpII = 4,
};

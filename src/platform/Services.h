#pragma once

class Prompter;
class RandomSource;
class PictureStore;

// What every window is handed instead of reaching for globals: the dialogs, the random
// source and the picture loader. The program passes real ones, tests scripted ones.
struct Services {
    Prompter* prompter = nullptr;
    RandomSource* random = nullptr;
    PictureStore* pictures = nullptr;
};

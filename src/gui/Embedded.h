// Declares a file compiled into the program by kvistborg_embed() in CMake.
#pragma once

#define KVISTBORG_EMBEDDED(sym)          \
    extern const unsigned char sym[];    \
    extern const unsigned long sym##_size;

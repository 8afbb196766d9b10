// The user interface language.
#pragma once

// UNKNOWN means that none has been chosen yet.
enum language_t : int { UNKNOWN = 0, SV = 1, EN = 2 };

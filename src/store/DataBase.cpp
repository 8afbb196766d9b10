#include "store/DataBase.h"
// Placeholder until the store lands.
language_t dbGetLanguage() { return EN; }
void dbInit() {}

// The input panel's starting values, for tests and benchmarks that work on a
// model without a construction page: the core's one table of them.
#pragma once

#include "core/rules/InputFields.h"

using kvistborg::SetStartingValues;

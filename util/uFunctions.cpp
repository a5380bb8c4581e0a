#include "uFunctions.h"

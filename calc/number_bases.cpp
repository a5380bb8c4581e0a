#include "number_bases.h"

#include "TText.h"
TText::~TText() = default;

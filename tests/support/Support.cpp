// Anchors the support library; the fixtures themselves are header-only.
#include "RecordingUi.h"
#include "TestWorld.h"

// Placeholder bodies of the start and tick steps of features not written
// yet (see core/TickSteps.h). Each says which feature fills it; until then
// it does nothing.
#include "core/TickSteps.h"

#include "core/Game.h"

namespace kestrov {



} // namespace kestrov

// The fleet's screens in the screen table (none yet).
#include "core/screens/ScreenTable.h"

namespace kestrov {

void RegisterFleetScreens(ScreenTable& /*table*/)
{
}

} // namespace kestrov

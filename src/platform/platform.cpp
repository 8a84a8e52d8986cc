// The domain library needs one source file to exist before the others land.
#include "platform/platform.h"

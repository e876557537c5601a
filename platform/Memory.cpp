#include "platform/Memory.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <malloc.h>
#endif

namespace platform {

void returnLargeBlocksToTheSystem() {
#ifdef Q_OS_LINUX
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);  // the default start; fixing it stops the raising
#endif
}

}  // namespace platform

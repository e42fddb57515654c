/*
 * Keeps the one installed upload writer in a function-local slot, created empty on first use,
 * which the getter reads and the setter swaps.
 */
#include "bridge/upload_hook.h"

#include <utility>

namespace bridge {

namespace {

CombinedUploadWriter& current() {
    static CombinedUploadWriter writer;
    return writer;
}

}  // namespace

const CombinedUploadWriter& combinedUploadWriter() {
    return current();
}

CombinedUploadWriter setCombinedUploadWriter(CombinedUploadWriter writer) {
    return std::exchange(current(), std::move(writer));
}

}  // namespace bridge

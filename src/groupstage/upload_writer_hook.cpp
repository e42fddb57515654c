/*
 * Keeps the program's one upload writer in a function-local static, which the getter reads and the
 * setter swaps.
 */
#include "groupstage/upload_writer_hook.h"

#include <utility>

namespace groupstage {

namespace {

// Built at the first call, so the setter can run before other statics are ready.
GroupUploadWriter& current() {
    static GroupUploadWriter writer;
    return writer;
}

}  // namespace

const GroupUploadWriter& groupUploadWriter() {
    return current();
}

GroupUploadWriter setGroupUploadWriter(GroupUploadWriter writer) {
    return std::exchange(current(), std::move(writer));
}

}  // namespace groupstage

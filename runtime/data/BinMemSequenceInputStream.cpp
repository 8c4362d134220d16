#include "runtime/data/BinMemSequenceInputStream.h"

#include <algorithm>
#include <utility>

namespace mirtakrules_51_0 {

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<xercesc::BinMemInputStream*> streams)
    : streams_(std::move(streams)) {
    for (const xercesc::BinMemInputStream* stream : streams_) gesamt_ += stream->getSize();
}

BinMemSequenceInputStream::~BinMemSequenceInputStream() {
    for (xercesc::BinMemInputStream* stream : streams_) delete stream;
}

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) {
    const std::uint64_t remaining = gesamt_ - position_;
    if (remaining == 0) return 0;
    const std::uint64_t n = std::min<std::uint64_t>(remaining, maxToRead);
    XMLByte* target = toFill;
    std::uint64_t left = n;
    while (left != 0 && aktuell_ < streams_.size()) {
        xercesc::BinMemInputStream& stream = *streams_[aktuell_];
        const XMLSize_t delivered = stream.readBytes(target, static_cast<XMLSize_t>(left));
        target += delivered;
        left -= delivered;
        // A stream that has nothing more is passed over as well, so a stream that
        // delivers less than its size cannot stop the sequence.
        if (stream.curPos() >= stream.getSize() || delivered == 0) ++aktuell_;
    }
    position_ += n - left;
    return static_cast<XMLSize_t>(n - left);
}

}  // namespace mirtakrules_51_0

// The byte stream of a MemBufSequenceInputSource: the streams of several memory
// buffers delivered one after another, across buffer borders, as one document.
#pragma once

#include <cstdint>
#include <vector>

#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/BinMemInputStream.hpp>

namespace mirtakrules_51_0 {

class BinMemSequenceInputStream : public xercesc::BinInputStream {
public:
    // Takes ownership of the streams.
    explicit BinMemSequenceInputStream(std::vector<xercesc::BinMemInputStream*> streams);
    ~BinMemSequenceInputStream() override;
    BinMemSequenceInputStream(const BinMemSequenceInputStream&) = delete;
    BinMemSequenceInputStream& operator=(const BinMemSequenceInputStream&) = delete;

    XMLFilePos curPos() const override { return position_; }
    // Never more than the bytes not yet delivered; empty buffers are skipped.
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::vector<xercesc::BinMemInputStream*> streams_;
    std::uint64_t gesamt_ = 0;
    std::uint64_t position_ = 0;
    std::uint64_t aktuell_ = 0;
};

}  // namespace mirtakrules_51_0

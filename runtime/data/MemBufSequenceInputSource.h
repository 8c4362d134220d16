// An input source of the XML parser that presents several memory buffers, appended
// one after another, as one document without copying them; the payload reader uses
// it to wrap a payload in an element without building a new string.
#pragma once

#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>

namespace mirtakrules_51_0 {

class MemBufSequenceInputSource : public xercesc::InputSource {
public:
    explicit MemBufSequenceInputSource(const char* systemId);
    ~MemBufSequenceInputSource() override;
    MemBufSequenceInputSource(const MemBufSequenceInputSource&) = delete;
    MemBufSequenceInputSource& operator=(const MemBufSequenceInputSource&) = delete;

    // A new stream over every buffer in order; the parser owns it.
    xercesc::BinInputStream* makeStream() const override;
    // Also sets the encoding of every buffer appended so far.
    void setEncoding(const XMLCh* const encoding) override;
    // The bytes are neither copied nor adopted: they must outlive the parse.
    virtual void appendBuffer(const XMLByte* bytes, XMLSize_t count);

private:
    std::vector<xercesc::MemBufInputSource*> buffers_;
};

}  // namespace mirtakrules_51_0

/*
 * Joins several memory blocks into one input for the XML parser. Appended blocks are kept in order
 * as parser buffer objects that this source owns and deletes. When the parser asks for a stream,
 * one memory stream per block is opened and the list is handed to a single sequence stream.
 */
#include "runtime/data/MemBufSequenceInputSource.h"

#include <memory>

#include <xercesc/util/PlatformUtils.hpp>

#include "runtime/data/BinMemSequenceInputStream.h"

namespace mirtakrules_51_0 {

namespace xc = xercesc;

MemBufSequenceInputSource::MemBufSequenceInputSource(const char* systemId)
    : xc::InputSource(systemId, xc::XMLPlatformUtils::fgMemoryManager) {}

MemBufSequenceInputSource::~MemBufSequenceInputSource() {
    for (xc::MemBufInputSource* buffer : buffers_) delete buffer;
}

void MemBufSequenceInputSource::appendBuffer(const XMLByte* bytes, XMLSize_t count) {
    // The unique_ptr keeps the buffer until push_back has succeeded, so a failing push_back frees
    // it instead of leaking it.
    auto buffer = std::make_unique<xc::MemBufInputSource>(bytes, count, getSystemId(), false,
                                                          xc::XMLPlatformUtils::fgMemoryManager);
    // The stream refers to the caller's bytes instead of taking a copy of them.
    buffer->setCopyBufToStream(false);
    if (getEncoding() != nullptr) buffer->setEncoding(getEncoding());
    buffers_.push_back(buffer.get());
    buffer.release();
}

void MemBufSequenceInputSource::setEncoding(const XMLCh* const encoding) {
    xc::InputSource::setEncoding(encoding);
    // Buffers appended later take the encoding in appendBuffer, so the order of both calls does
    // not matter.
    for (xc::MemBufInputSource* buffer : buffers_) buffer->setEncoding(encoding);
}

xc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    std::vector<xc::BinMemInputStream*> streams;
    streams.reserve(buffers_.size());
    try {
        for (const xc::MemBufInputSource* buffer : buffers_) {
            // A memory buffer's stream is always a memory stream.
            streams.push_back(static_cast<xc::BinMemInputStream*>(buffer->makeStream()));
        }
        return new (getMemoryManager()) BinMemSequenceInputStream(streams);
    } catch (...) {
        // Frees the streams opened before the failure.
        for (xc::BinMemInputStream* stream : streams) delete stream;
        throw;
    }
}

}  // namespace mirtakrules_51_0

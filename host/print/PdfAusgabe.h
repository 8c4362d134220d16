// Where the engine puts a PDF document instead of a file: when the request's
// control data has its PDF output item set, that item points at a PdfAusgabe,
// and each created document is added to it under the file name the module gave.
#pragma once

#include <string>
#include <vector>

namespace tarq::print2::engine {

class PdfAusgabe {
public:
    struct Dokument {
        std::string name;
        std::vector<unsigned char> bytes;
    };

    void add(Dokument dokument) { dokumente_.push_back(std::move(dokument)); }
    // In the order they were created.
    const std::vector<Dokument>& getDokumente() const { return dokumente_; }

private:
    std::vector<Dokument> dokumente_;
};

}  // namespace tarq::print2::engine

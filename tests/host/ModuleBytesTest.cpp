// The keys of the host settings that the module keeps scrambled appear nowhere in
// the built module's code and data in plain text.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/print/PdfText.h"

namespace {

// What the module brings into memory: the contents of its loaded sections (code,
// constants, data). Symbol names and debug information stay out; they name
// variables such as the built-in template's, which look like a key's pieces.
std::string geladeneBytes(const std::string& modul) {
    std::string bytes;
    Elf64_Ehdr kopf;
    if (modul.size() < sizeof kopf) return bytes;
    std::memcpy(&kopf, modul.data(), sizeof kopf);
    if (std::memcmp(kopf.e_ident, ELFMAG, SELFMAG) != 0 || kopf.e_ident[EI_CLASS] != ELFCLASS64) return bytes;
    for (std::size_t i = 0; i < kopf.e_shnum; ++i) {
        Elf64_Shdr abschnitt;
        const std::size_t at = kopf.e_shoff + i * kopf.e_shentsize;
        if (at + sizeof abschnitt > modul.size()) return std::string();
        std::memcpy(&abschnitt, modul.data() + at, sizeof abschnitt);
        if (abschnitt.sh_type != SHT_PROGBITS || (abschnitt.sh_flags & SHF_ALLOC) == 0) continue;
        if (abschnitt.sh_offset + abschnitt.sh_size > modul.size()) return std::string();
        bytes.append(modul, abschnitt.sh_offset, abschnitt.sh_size);
        bytes += '\0';
    }
    return bytes;
}

// What would give a key away: the key itself, and every eight-byte piece that
// holds its last "." and what follows it. An optimised build may write a short
// literal as immediate operands of up to eight bytes; the part before the last "."
// is shared with settings that the module keeps in plain text.
std::vector<std::string> verraeterischeStuecke(const std::string& schluessel) {
    std::vector<std::string> stuecke = {schluessel};
    const std::size_t punkt = schluessel.rfind('.');
    for (std::size_t von = punkt < 6 ? 0 : punkt - 6; von <= punkt && von + 8 <= schluessel.size(); ++von) {
        stuecke.push_back(schluessel.substr(von, 8));
    }
    return stuecke;
}

TEST(ModuleBytes, HoldNoScrambledSettingKeyInPlainText) {
    const std::string bytes =
        geladeneBytes(tarq::print2::enginetest::readFile(PEMO_BINARY_DIR "/libpemo_2023.so"));
    // The module's texts are seen: the message that names the test-date setting.
    ASSERT_NE(bytes.find("Die Einstellung 'test.datum' ist unbekannt."), std::string::npos);
    for (const std::string schluessel : {"tarq.print.druckvorlage", "tarq.wru.testdatum", "tarq.wru.debugmodus"}) {
        for (const std::string& stueck : verraeterischeStuecke(schluessel)) {
            EXPECT_EQ(bytes.find(stueck), std::string::npos) << schluessel << ": \"" << stueck << "\"";
        }
    }
}

}  // namespace

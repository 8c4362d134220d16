// The year and period rules read the field "Jahr" as a date: with the data type's
// own format the text "2023" must be 1 January 2023, 00:00, with nothing unknown.
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/core/TeilbekanntesDatum.h"
#include "runtime/data/FormatDefinitionDatum.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace tarq_pemo_2023 {
namespace {

using namespace mirtakrules_51_0;

TEST(JahrFeldTest, VierstelligesJahrIstDerErsteJanuarUndGanzBekannt) {
    const IMetaDataValidierung* meta = Meta_tarq_pemo_2023::instanz().getMetaDataValidierung();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->getVZJahr(), 2023);
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta->getFormatDefinition("Jahr"));
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->getDatumFormat(), "yyyy");
    EXPECT_FALSE(format->istTeilbekannt());

    const std::vector<std::pair<const char*, boost::gregorian::date>> faelle = {
        {"2023", boost::gregorian::date(2023, 1, 1)},
        {"2022", boost::gregorian::date(2022, 1, 1)},
        {"2024", boost::gregorian::date(2024, 1, 1)},
    };
    for (const auto& [text, erwartet] : faelle) {
        TeilbekanntesDatum datum(text, format->getDatumFormat());
        EXPECT_FALSE(datum.isYearUnknown()) << text;
        EXPECT_EQ(datum.toPtimeForPeriod(DatumErgaenzung::Anfang, meta->getVZJahr()),
                  boost::posix_time::ptime(erwartet))
            << text;
    }
}

}  // namespace
}  // namespace tarq_pemo_2023

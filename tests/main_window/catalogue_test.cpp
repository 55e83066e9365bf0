// The lists' rows as the window lays them out in the lists' font, and a
// closed list's row too wide for its field (the catalogue itself and the
// rows' layout rule are tested in the core).
#include "main_window_fixture.h"

#include "core/engines/catalogue.h"
#include "core/ground/satellite_rows.h"
#include "main_window/satellite_list.h"

#include <QFontMetrics>

#include <cstdint>
#include <set>
#include <string>

namespace {

TEST_F(MainWindowTest, ListLongitudesLineUpAtTheMark) {
    Start();
    const QFontMetrics metrics(Combo("ComboBox1")->font());
    const int space = metrics.horizontalAdvance(QString(10, ' ')) / 10;
    ASSERT_GT(space, 0);
    const auto& rows = SatelliteCatalogue();
    for (int i = 0; i < 176; ++i) {
        const QString shown = Combo("ComboBox1")->itemText(i);
        const QString text = QString::fromUtf8(rows[static_cast<std::size_t>(i)].text);
        const qsizetype gap = text.indexOf("  ");
        // The name part and the longitude part are kept; only spaces went in.
        EXPECT_TRUE(shown.startsWith(text.left(gap + 1))) << i;
        EXPECT_TRUE(shown.endsWith(" " + text.mid(gap + 2))) << i;
        EXPECT_EQ(shown.simplified(), text.simplified()) << i;
        const int end = metrics.horizontalAdvance(shown);
        const int unpadded = metrics.horizontalAdvance(text.left(gap + 1) + text.mid(gap + 2));
        if (unpadded + space <= SatelliteListMark) {
            EXPECT_LE(end, SatelliteListMark) << shown.toStdString();
            EXPECT_GT(end, SatelliteListMark - space) << shown.toStdString();
        } else {
            EXPECT_EQ(end, unpadded) << shown.toStdString();
        }
        EXPECT_EQ(Combo("ComboBox2")->itemText(i), shown);
        EXPECT_EQ(Combo("ComboBox3")->itemText(i), shown);
    }
}

// A closed list whose row is too wide for its field shows the start of the
// name, then "…", then the longitude whole: the name's end gives way, never
// its start or the longitude the installer reads.
TEST_F(MainWindowTest, AClosedListShortensTheEndOfTheNameAndKeepsTheLongitude) {
    Start();
    QComboBox* list = Combo("ComboBox3");
    const auto* field = qobject_cast<const SatelliteListField*>(list->lineEdit());
    ASSERT_NE(field, nullptr);
    const QString ellipsis(QChar(0x2026));
    int shortened = 0;
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentIndex(row);
        const QString text = list->currentText();
        const QString shown = field->ShownText();
        if (shown == text)
            continue;
        ++shortened;
        const QString longitude = text.split(' ', Qt::SkipEmptyParts).last();
        const QString start = shown.section(ellipsis, 0, 0);
        EXPECT_FALSE(start.isEmpty()) << shown.toStdString();
        EXPECT_TRUE(text.startsWith(start)) << shown.toStdString();
        EXPECT_EQ(shown, start + ellipsis + " " + longitude) << text.toStdString();
    }
    EXPECT_GT(shortened, 0) << "no row is wider than the field";
    // The start-up row of the right satellite, as the installer first sees it.
    list->setCurrentIndex(116);
    EXPECT_TRUE(field->ShownText().startsWith("Hispasat 1C")) << field->ShownText().toStdString();
    EXPECT_TRUE(field->ShownText().endsWith(" 30.0°W")) << field->ShownText().toStdString();
}

} // namespace

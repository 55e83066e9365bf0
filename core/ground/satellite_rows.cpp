// The row layout of the satellite lists.
#include "core/ground/satellite_rows.h"

namespace {

struct RowParts {
    std::string name;      // up to and including the first space of the gap
    std::string longitude; // from the first character after the gap
};

RowParts SplitRow(const std::string& row) {
    const std::size_t gap = row.find("  ");
    if (gap == std::string::npos) {
        if (row.empty())
            return {};
        // The last character, whole: in UTF-8 a character may take several bytes.
        std::size_t last = row.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(row[last]) & 0xC0) == 0x80)
            --last;
        return {row.substr(0, last), row.substr(last)};
    }
    std::size_t next = gap + 2;
    while (next < row.size() && row[next] == ' ')
        ++next;
    return {row.substr(0, gap + 1), row.substr(next)};
}

} // namespace

int SpaceWidth(const TextWidth& width) {
    const int one = width(std::string());
    const int ten = width(std::string(10, ' '));
    return (ten - one) / 9;
}

std::string PadSatelliteRow(const std::string& row, const TextWidth& width, int spaceWidth, int mark) {
    RowParts parts = SplitRow(row);
    const int used = width(parts.name + parts.longitude);
    // A font whose space measures no pixels cannot pad; the row keeps one space.
    if (used < mark && spaceWidth > 0)
        parts.name += std::string(static_cast<std::size_t>((mark - used) / spaceWidth), ' ');
    return parts.name + parts.longitude;
}

// The sixteen colours of the classic VGA palette: the window picture uses nothing else,
// so it keeps the look of a 16-colour bitmap.
#pragma once

#include <QColor>
#include <array>

namespace vga {

inline const QColor Black{0, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Olive{128, 128, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Purple{128, 0, 128};
inline const QColor Teal{0, 128, 128};
inline const QColor Silver{192, 192, 192};
inline const QColor Gray{128, 128, 128};
inline const QColor Red{255, 0, 0};
inline const QColor Lime{0, 255, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Aqua{0, 255, 255};
inline const QColor White{255, 255, 255};

inline const std::array<QColor, 16> All{Black, Maroon, Green, Olive,  Navy, Purple,  Teal, Silver,
                                        Gray,  Red,    Lime,  Yellow, Blue, Fuchsia, Aqua, White};

} // namespace vga

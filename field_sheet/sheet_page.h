// The field sheet as a printed page: one A4 sheet laid out for reading on a
// roof, the title, the site and magnetic field, the mount table, the
// satellite table with large numbers, the warnings, and the sky plot. The
// printer and the PDF get the same page.
#pragma once

#include "core/views/field_sheet_text.h"
#include "core/views/sun_sheet_text.h"

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
class QPagedPaintDevice;

// Paints the page into `page` (in the painter's device units); the sun's part,
// when given, above the plot.
void PaintSheetPage(QPainter& painter, const QRectF& page, const FieldSheetText& text, const QImage& plot,
                    const SunSheetText* sun = nullptr);

// Paints the page on an A4 device (a printer or a PDF writer) set up here:
// portrait, 12 mm margins. False when the device could not be painted on.
bool PrintSheetPage(QPagedPaintDevice& device, const FieldSheetText& text, const QImage& plot,
                    const SunSheetText* sun = nullptr);

// The time a saved sheet gives as its creation: SOURCE_DATE_EPOCH (seconds
// since 1970 UTC) when the environment sets it, as reproducible builds and
// archives do; else the start (UTC) of the day the sheet is for. Either way
// the same inputs and date give the same file, so two sheets can be compared
// byte for byte.
QDateTime SheetCreationTime(const CalendarDate& sheetDate);

// The page as a one-page PDF (vector text, the plot as an image) created at
// `created`, the same bytes for the same page and time; written whole or not
// at all; false with the reason in `error`.
bool WriteSheetPdf(const QString& fileName, const FieldSheetText& text, const QImage& plot,
                   const QDateTime& created, QString* error = nullptr, const SunSheetText* sun = nullptr);

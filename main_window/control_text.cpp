// Texts of the display controls.
#include "main_window/control_text.h"

#include <QLabel>
#include <QWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

void FitLabelToText(QLabel& label) {
    const QRect before = label.geometry();
    const QSize wanted = label.sizeHint();
    QRect after(before.topLeft(), QSize(wanted.width(), std::max(before.height(), wanted.height())));
    // The rectangle was built from the old left edge, so a right-aligned label must be shifted
    // back after its width changes.
    if (label.alignment() & Qt::AlignRight)
        after.moveRight(before.right());
    // A text that would reach the window's edge (a long not-determinable text,
    // say) moves left to end a few pixels inside it.
    if (const QWidget* parent = label.parentWidget()) {
        constexpr int EdgeMargin = 4;
        // QRect::right() is left + width - 1: in a parent 688 wide the limit is 683, so a right
        // edge of 700 overhangs by 17.
        const int overhang = after.right() - (parent->width() - 1 - EdgeMargin);
        if (overhang > 0)
            after.moveLeft(std::max(0, after.left() - overhang));
    }
    label.setGeometry(after);
}

void SetLabelText(QLabel& label, const QString& text) {
    // An unchanged text also skips the fit, leaving the label's geometry as it is.
    if (label.text() == text)
        return;
    label.setText(text);
    FitLabelToText(label);
}

void SetMemoLine(QPlainTextEdit& memo, int index, const QString& text) {
    QTextDocument* document = memo.document();
    // Even an empty document has one block, so index 2 then adds two.
    while (document->blockCount() <= index) {
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
    }
    const QTextBlock block = document->findBlockByNumber(index);
    if (block.text() == text)
        return;
    QTextCursor cursor(block);
    // The selection stops before the block separator, so the following lines keep their numbers as
    // long as the text has no line break.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

QString MemoLine(const QPlainTextEdit& memo, int index) {
    const QTextBlock block = memo.document()->findBlockByNumber(index);
    return block.isValid() ? block.text() : QString();
}

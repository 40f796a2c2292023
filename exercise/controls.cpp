#include "exercise/controls.h"

#include "exercise/flat_button.h"

#include <QLabel>

namespace controls {

QLabel *label(QWidget *parent, const char *name, const QString &text, layout::Rect where, layout::Font font,
              Qt::Alignment alignment, bool wrap)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(text);
    label->setGeometry(layout::toPixels(where));
    label->setFont(layout::toFont(font));
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

FlatButton *button(QWidget *parent, const char *name, const QString &caption, const QString &accessibleName,
                   layout::Rect where, layout::Font font, std::uint32_t fill)
{
    auto *button = new FlatButton(caption, layout::bgr(fill), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    button->setGeometry(layout::toPixels(where));
    button->setFont(layout::toFont(font));
    return button;
}

} // namespace controls

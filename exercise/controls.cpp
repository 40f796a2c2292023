#include "exercise/controls.h"

#include "exercise/flat_button.h"
#include "exercise/text_box.h"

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

TextBox *box(QWidget *parent, const char *name, const QString &accessibleName, layout::Rect where,
             const BoxLook &look, TextBox *made)
{
    // Made without a parent and parented afterwards, so that the toolkit
    // sees the box's own class from the start.
    TextBox *box = made ? made : new TextBox;
    box->setParent(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    box->setGeometry(layout::toPixels(where));
    box->setFont(layout::toFont(look.font));
    box->setAlignment(Qt::AlignCenter);
    QPalette palette = box->palette();
    if (look.fill)
        palette.setColor(QPalette::Base, layout::bgr(*look.fill));
    if (look.text)
        palette.setColor(QPalette::Text, layout::bgr(*look.text));
    box->setPalette(palette);
    return box;
}

void sameLookWhenDisabled(QPalette &palette)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
}

} // namespace controls

#include "exercise/outcome_banner.h"

OutcomeBanner::OutcomeBanner(QWidget *parent) : TextBox(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

#include "exercise/deal.h"

#include <cmath>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace pool {

Row deal(const Draws &draws)
{
    Row PoolText;
    for (std::size_t k = 0; k < PoolText.size(); ++k) {
        const double r = draws[2 * k];
        const double s = draws[2 * k + 1];
        // r < 1 keeps floor(99 r) at 98 or less, so the largest is 99.
        const auto Magnitude = static_cast<std::int16_t>(std::floor(99.0 * r) + 1.0);
        const float SignChoice = static_cast<float>(std::floor(2.0 * s) + 1.0);
        // The digits keep a blank where a sign would stand; the pool puts
        // its own sign in front of that.
        const QString digits = u" "_s + QString::number(Magnitude);
        PoolText[k] = (SignChoice == 1 ? u"+"_s : u"-"_s) + digits;
    }
    return PoolText;
}

} // namespace pool

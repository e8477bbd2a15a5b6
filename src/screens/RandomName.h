#pragma once

#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <QStringList>

namespace korvi {

enum class Sex { Male, Female };

/// Makes up people's names for the computer players.
class RandomName {
public:
    /// The form of assets/names.json.
    struct NameList {
        QStringList boys, girls, last;
        KORVI_FIELDS(boys, girls, last)
    };

    /// Seeded with the clock's second.
    RandomName();

    /// With that many middle names, or their initials.
    QString Generate(Sex sex, int middle = 0, bool isInital = false);
    /// Each with up to `maxMiddleNames`; what is not given is left to chance.
    QStringList RandomNames(int number, int maxMiddleNames, std::optional<Sex> sex = {},
                            std::optional<bool> initials = {});

private:
    QString anyOf(const QStringList& names) { return names.value(rand.range(0, static_cast<int>(names.size()))); }

    Random rand;
    QStringList Male, Female, Last;
};

} // namespace korvi

/*
 * Builds names by drawing from three lists read once from the packed JSON asset. RandomNames
 * settles the sex, the initials and the number of middle names, and Generate puts one name
 * together.
 */
#include "screens/RandomName.h"

#include "engine/Engine.h"
#include "engine/core/Assets.h"

namespace korvi {

RandomName::RandomName() : rand(static_cast<std::uint32_t>(time().wallClock().time().second())) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a list packed with the game
    const auto names = parseRecord<NameList>(readAsset("names.json").value()).value();
    Male = names.boys;
    Female = names.girls;
    Last = names.last;
}

QString RandomName::Generate(Sex sex, int middle, bool isInital) {
    const QStringList& firstNames = sex == Sex::Female ? Female : Male;
    QStringList parts{anyOf(firstNames)};
    // Middle names come from the same list as the first name, so a middle of 1 with initials gives
    // a form like "Anna B. Smith".
    for (int part = 0; part < middle; ++part) parts << (isInital ? anyOf(firstNames).left(1) + '.' : anyOf(firstNames));
    parts << anyOf(Last);
    return parts.join(' ');
}

QStringList RandomName::RandomNames(int number, int maxMiddleNames, std::optional<Sex> sex,
                                    std::optional<bool> initials) {
    QStringList names;
    while (names.size() < number) {
        const Sex chosenSex = sex.value_or(static_cast<Sex>(rand.range(0, 2)));
        // value_or evaluates its argument even when a value is given, so a random number is drawn
        // here in either case.
        const bool useInitials = initials.value_or(rand.range(0, 2) == 1);
        // The upper bound of range is exclusive, hence the + 1: a maximum of 2 draws 0, 1 or 2.
        names << Generate(chosenSex, rand.range(0, maxMiddleNames + 1), useInitials);
    }
    return names;
}

} // namespace korvi

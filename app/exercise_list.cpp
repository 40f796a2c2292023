// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exercise_list.h"

#include "exercises/concordi.h"
#include "exercises/confronto.h"
#include "exercises/differenza.h"
#include "exercises/discordi.h"
#include "exercises/somma.h"

namespace {

template <class Window>
std::unique_ptr<ExerciseWindow> make(pausing::Pauses &pauses)
{
    return std::make_unique<Window>(pauses);
}

constexpr ExerciseEntry kExercises[] = {
    {Exercise::Concordi, u"Concordi", 0x000000FF, &make<Concordi>},
    {Exercise::Discordi, u"Discordi", 0x00FF0000, &make<Discordi>},
    {Exercise::Confronto, u"Confronto", 0x0000FF00, &make<Confronto>},
    {Exercise::Somma, u"Somma", 0x0000FFFF, &make<Somma>},
    {Exercise::Differenza, u"Differenza", 0x00FFFF00, &make<Differenza>},
};

// Each row sits at the index of its exercise.
constexpr bool inOrder()
{
    for (std::size_t i = 0; i < std::size(kExercises); ++i) {
        if (static_cast<std::size_t>(kExercises[i].exercise) != i)
            return false;
    }
    return true;
}
static_assert(inOrder());

} // namespace

std::span<const ExerciseEntry> exerciseList()
{
    return kExercises;
}

const ExerciseEntry &entryFor(Exercise exercise)
{
    return kExercises[static_cast<std::size_t>(exercise)];
}

/*
 * Builds a separate row, in which play totals, payments and the temporary unlock fall back to
 * their defaults.
 */
#include "data/records/stage.h"

StagePtr Stage::CloneToClound() const {
    return std::make_shared<Stage>(Stage{
        .id = id, .perfect = perfect, .process = process, .rank = rank, .bestScore = bestScore, .unlock = unlock});
}

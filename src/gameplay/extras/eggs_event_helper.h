// A seasonal hunt for six eggs, one to a song. No screen offers it at present.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class EggsEventHelper : public Component, public SingleInstance<EggsEventHelper> {
public:
    // The letter on that egg.
    static std::string GetEventContent(int index);
    // The progress at which the next egg lies; 1000 when all are taken.
    int CurrentProgress() const;
    bool IsStageValid(const std::string& currStageId) const;
    // Returns which egg it was, from 0.
    int TakeEgg(const std::string& currStageId);
    // Also deletes every preference.
    void Reset();

protected:
    void OnCreate() override;

private:
    // The ids of the songs that have given their egg, each followed by "|".
    std::string eggsStage;
    int currentProgressIndex = 0;
};

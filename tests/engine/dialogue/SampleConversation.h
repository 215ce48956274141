#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/dialogue/DialogueDatabaseLoader.h"

namespace dialogue_test {

// Two actors and an interview that branches on the player's answer and rejoins at the end.
// The badge answer is offered only once "hasBadge" is set; the gem answer carries paid-choice
// fields; reaching the warm reply calls the scene's "GiveReward" with "badge".
inline constexpr const char* kInterview = R"json({
  "variables": {"trust": 0, "hasBadge": false},
  "actors": [
    {"id": 1, "name": {"default": "莉蕾", "en": "Lirae", "th": "ลิเร"}, "player": true},
    {"id": 2, "name": {"default": "Mira", "th": "มิรา"},
     "fields": [{"title": "Role", "value": {"default": "Manager", "th": "ผู้จัดการ"}}]}
  ],
  "conversations": [
    {"id": 1, "title": "Interview", "actor": 2, "conversant": 1, "entries": [
      {"id": 0, "links": [1]},
      {"id": 1, "text": {"default": "Why are you here?", "th": "มาทำไม"}, "links": [2, 3,
        {"to": 4, "condition": "Variable[\"hasBadge\"] == true"}]},
      {"id": 2, "actor": 1, "text": "For the job.",
       "script": "Variable[\"trust\"] = Variable[\"trust\"] + 1", "links": [5]},
      {"id": 3, "actor": 1, "text": "I got lost, sorry.", "menuText": "I got lost.",
       "fields": [{"title": "ButtonColor", "value": "3"}, {"title": "ShowGem", "value": "10"}],
       "links": [6]},
      {"id": 4, "actor": 1, "text": "Here is my badge.", "buttonPosition": 0, "links": [5]},
      {"id": 5, "text": "Good answer.", "events": [{"name": "GiveReward", "argument": "badge"}],
       "links": [7]},
      {"id": 6, "text": "Then please leave.", "links": [7]},
      {"id": 7, "text": "Goodbye.", "events": ["InterviewOver"]}
    ]}
  ]
})json";

inline std::shared_ptr<const engine::DialogueDatabase> LoadInterview() {
    auto result = engine::DialogueDatabaseLoader::LoadText(kInterview, "interview.json");
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    return result.database;
}

}  // namespace dialogue_test

/*
 * Asks "achieve" for the rows of one task type and holds the answer. A reply has four lists of its
 * own; four static lists beside them outlive any single reply, so the last rows stay readable
 * without keeping the reply object.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class GCRed2Task : public GCBase {
 public:
  int type = 0;
  std::vector<TaskTemplate> achieveList;
  std::vector<TaskTemplate> taskList;
  std::vector<TimeDownTemplate> timeDownRedList;
  std::vector<MomentSignTemplate> momentSignList;

  // The last rows of each list (filled by the hub's task handlers).
  static inline std::vector<TaskTemplate> TaskTemplates;
  static inline std::vector<TaskTemplate> AchieveTemplates;
  static inline std::vector<TimeDownTemplate> TimeDownTemplates;
  static inline std::vector<MomentSignTemplate> MomentSignTemplates;
};
// Names only the per-reply members; the static lists are shared state and stay out.
JSON_FIELDS(GCRed2Task, GCBase, type, achieveList, taskList, timeDownRedList, momentSignList)

class CGRed2Task : public CGBase {
 public:
  explicit CGRed2Task(int type) : CGBase("achieve", true) { this->type = type; }
  CGRed2Task() : CGBase("achieve", true) { }

  int type = 0;

  REDPACKET_REQUEST(CGRed2Task, CGBase, type)
};

}  // namespace quvi::cashRedPacket

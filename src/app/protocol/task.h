/*
 * Declares the task table, byte 0x14, with three requests and a push that carries one Task, where
 * getTaskList answers with a TaskList.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/task.h"

namespace reef {

struct TaskMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::task::TaskList> getTaskList{this, 0x01, "getTaskList"};
    Request<std::int32_t, NoBody> receiveAward{this, 0x02, "receiveAward"};
    Request<NoBody, NoBody> receiveTotalAward{this, 0x03, "receiveTotalAward"};

    Push<msg::task::Task> handleTaskUpdate{this, 0xa1, "handleTaskUpdate"};
};

inline const TaskMessages M_Task{MODULE::TASK};

}  // namespace reef

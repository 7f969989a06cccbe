#pragma once

namespace quvi::cashRedPacket {

// Enumerations carried in request bodies as their integer values.
enum class DoubleRewardType {
  None = 0,
  Sign = 1,
  GamePass = 2,
  RedRain = 3,
  BubbleRed = 4,
  AD = 5,
  EveryDayTask = 6,
  Achieve = 7,
  MomentSign = 8,
  CountDownRed = 9,
  BubbleBox = 10,
  TimeCount = 11,
};

enum class Red6DividentType {
  Level = 1,
  Bubble = 2,
  PiggyBank = 3,
  Task = 4,
  Achieve = 5,
  Wheel = 6,
  Sign = 7,
  ForceAD = 8,
  LevelLong = 9,
  Daka = 100,
};

enum class Red2BubbleType { redPacket = 1, Box = 2 };

// State of a task or clock-in row.
enum class TaskStateEnum { Ing = 1, CanGet = 2, Finish = 3 };

}  // namespace quvi::cashRedPacket

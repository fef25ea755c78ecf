#pragma once
// Names of the save document and its records kept in this folder, for headers that only hold or pass
// them (EnterLobbyData.h has the document whole, with every sub-record it includes).
class ChapterBasicInfo;
class EnterLobbyData;
class PlayerInfo;
class TimeInfo;

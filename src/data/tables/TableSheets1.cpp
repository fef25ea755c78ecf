// Registry entries and strict readers of the first third of the containers.
#include "data/tables/TableManager.h"
#include "data/tables/TableSheetReader.h"

STARHOLD_DEFINE_SHEET_PART(1, STARHOLD_TABLE_CONTAINERS_1)

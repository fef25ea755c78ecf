#pragma once
// What the games service reports about a written cloud copy; defined with the cloud-save client.

struct SavedGameMetadata;

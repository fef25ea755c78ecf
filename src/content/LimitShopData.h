#pragma once
// The record of the limited-offer shop: declared without fields; nothing creates or reads it.

class LimitShopData {};

#pragma once

/// Marks the classes whose state is saved as JSON.
class CDataJsonSer {};

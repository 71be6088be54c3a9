#pragma once

// Every field codec of engine/reflect, for files that describe fields.

#include "engine/reflect/argument_codec.h"
#include "engine/reflect/asset_codec.h"
#include "engine/reflect/container_codecs.h"
#include "engine/reflect/enum_codec.h"
#include "engine/reflect/field_codec.h"
#include "engine/reflect/math_codecs.h"
#include "engine/reflect/polymorphic_codecs.h"
#include "engine/reflect/record_codec.h"
#include "engine/reflect/scalar_codecs.h"

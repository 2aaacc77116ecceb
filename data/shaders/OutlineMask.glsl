// Marks the pixels that an outlined object covers, so that OutlineFill stays outside them.
#pragma cull off
#pragma zwrite off
#pragma colorwrite off
#pragma stencil mark

void Paint(inout Surface s) {}

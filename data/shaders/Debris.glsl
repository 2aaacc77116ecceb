// Particles that are small solid meshes. They arrive lit.
#pragma lighting encoded

void Paint(inout Surface s) {}

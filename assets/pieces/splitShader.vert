// A sprite's vertex stage that also hands on its corner value: a second pair of texture coordinates, and a number.
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec4 a_extra;

uniform mat4 u_projection;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec4 v_normal1;

void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_normal1 = a_extra;
}
